// A strong bloom: the image brightened, its highlights burnt toward white.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float l = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(min(c.rgb * 1.25 + vec3(smoothstep(0.55, 1.0, l) * 0.5), vec3(1.0)), c.a);
}
