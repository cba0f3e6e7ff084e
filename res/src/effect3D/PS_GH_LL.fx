// The second inactive look (unselected tabs, some disabled buttons): mostly grey, a trace of
// the colour left, and dimmed, so it reads as "not chosen" rather than "locked".
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(mix(vec3(grey), c.rgb, 0.2) * 0.7, c.a);
}
