// A flash over a screen capture: the picture washed toward white.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    gl_FragColor = vec4(mix(c.rgb, vec3(1.0), 0.45), c.a);
}
